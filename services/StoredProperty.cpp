// StoredProperty.cpp: the text form of the stored properties.
#include "services/StoredProperty.h"

#include <charconv>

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
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, Get()).ptr;
    return std::string(text, end);
}

template <>
std::string StoredProperty<std::string>::Text() const {
    return Get();
}
