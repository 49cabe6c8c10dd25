// EventSystem.cpp: pointer routing.
#include "engine/EventSystem.h"

namespace eng {

void EventSystem::Process() {}

}  // namespace eng
