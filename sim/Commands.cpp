// Commands.cpp: the one place where each area's commands join the headless host's registry.
#include "sim/AdCommands.h"
#include "sim/AppCommands.h"
#include "sim/BoardCommands.h"
#include "sim/CommandRegistry.h"
#include "sim/CommunityCommands.h"
#include "sim/CoreCommands.h"
#include "sim/HintCommands.h"
#include "sim/LevelCommands.h"
#include "sim/PictureCommands.h"
#include "sim/ProgressCommands.h"
#include "sim/PromotionCommands.h"
#include "sim/QaCommands.h"
#include "sim/ScreenCommands.h"
#include "sim/ServiceCommands.h"

// Builds a new local registry and hands it by reference to each area's Add function in turn, then
// returns it, so the caller gets one table holding the commands of all of them. An area's words
// reach a script run on this registry only through its call here.
CommandRegistry AllCommands() {
    CommandRegistry registry;
    AddCoreCommands(registry);
    AddProgressCommands(registry);
    AddAppCommands(registry);
    AddScreenCommands(registry);
    AddBoardCommands(registry);
    AddLevelCommands(registry);
    AddHintCommands(registry);
    AddPictureCommands(registry);
    AddServiceCommands(registry);
    AddAdCommands(registry);
    AddQaCommands(registry);
    AddCommunityCommands(registry);
    AddPromotionCommands(registry);
    return registry;
}
