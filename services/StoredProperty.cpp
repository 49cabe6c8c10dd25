// StoredProperty.cpp: the text form of the stored properties.
#include "services/StoredProperty.h"

#include "engine/NumberText.h"

// Gives each of the four stored types its text, reading the store through Get on each call, so an
// absent key prints its default.
template <>
std::string StoredProperty<bool>::Text() const {
    return Get() ? "true" : "false";
}

template <>
std::string StoredProperty<int>::Text() const {
    return std::to_string(Get());
}

template <>
std::string StoredProperty<float>::Text() const {
    return eng::ShortestText(Get());
}

template <>
std::string StoredProperty<std::string>::Text() const {
    return Get();
}
