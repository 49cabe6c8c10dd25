// MenuTabs.cpp: the tab slide and the turn of a page.
#include "screens/MenuTabs.h"

#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "engine/World.h"

void MenuTabs::Slide(eng::Component& menu, eng::Node* strip, int index, eng::UiText* title,
                     const std::vector<std::string>& names, const std::vector<eng::UiImage*>& tabs, eng::Color on,
                     eng::Color off) {
    if (!strip) return;
    eng::TweenManager& tweens = menu.GetWorld().tweens;
    // A slide still running would otherwise fight the new one for the strip.
    tweens.Kill(strip);
    tweens.MoveLocalAxis(*strip, 0, index * -kTabWidth, kSlideSeconds)
        .SetEase(eng::Ease::OutBack)
        .OnComplete([index, title, names, tabs, on, off] {
            if (title && index >= 0 && index < static_cast<int>(names.size())) title->text = names[index];
            for (int k = 0; k < static_cast<int>(tabs.size()); ++k)
                if (tabs[k]) tabs[k]->color = k == index ? on : off;
        });
}

int MenuTabs::Next(int current, int count, bool isRight) {
    if (count <= 0) return 0;
    const int next = isRight ? current + 1 : current - 1;
    return (next % count + count) % count;
}
