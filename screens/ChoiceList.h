// ChoiceList.h: a drop-down choice: a caption showing the chosen entry, and a list of entries that opens under it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace eng {
class Node;
class UiText;
}  // namespace eng

class ChoiceList : public eng::Component {
public:
    // Supplied by the scene: the entries' labels, the caption text and the node of the open list.
    std::vector<std::string> options;
    eng::UiText* captionText = nullptr;
    eng::Node* list = nullptr;

    // Told of every change of the chosen entry, also one made through SetValue.
    std::function<void(int)> onValueChanged;

    int Value() const { return value; }
    // Chooses an entry (an index outside the entries is taken as it is: the listener decides what it means)
    // and closes the list.
    void SetValue(int index);
    // The same, without telling the listener.
    void SetValueWithoutNotify(int index);

    void Toggle();
    bool IsOpen() const;

    void Start() override { ShowCaption(); }

private:
    void ShowCaption();

    int value = 0;
};
