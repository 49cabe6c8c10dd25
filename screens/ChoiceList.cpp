// ChoiceList.cpp: choosing an entry of the drop-down and showing it in the caption.
#include "screens/ChoiceList.h"

#include "engine/Node.h"
#include "engine/UiGraphics.h"

// Choosing an entry stores its index, hides the list and refreshes the caption; SetValue adds only
// the call to the listener, and only when the index differs from the old one.
void ChoiceList::SetValue(int index) {
    // Compared before the store below, which would make the two equal.
    const bool changed = index != value;
    SetValueWithoutNotify(index);
    if (changed && onValueChanged) onValueChanged(index);
}

void ChoiceList::SetValueWithoutNotify(int index) {
    value = index;
    if (list) list->SetActive(false);
    ShowCaption();
}

void ChoiceList::Toggle() {
    if (list) list->SetActive(!list->ActiveSelf());
}

bool ChoiceList::IsOpen() const { return list && list->ActiveSelf(); }

void ChoiceList::ShowCaption() {
    // An index outside the options leaves the old caption standing.
    if (captionText && value >= 0 && value < static_cast<int>(options.size())) captionText->text = options[value];
}
