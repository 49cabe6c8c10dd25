// PicturePickers.cpp: the permission results' names, as the log shows them.
#include "platform/PicturePickers.h"

const char* PermissionName(PickerPermission permission) {
    switch (permission) {
        case PickerPermission::Denied:
            return "Denied";
        case PickerPermission::Granted:
            return "Granted";
        case PickerPermission::ShouldAsk:
            return "ShouldAsk";
    }
    return "Denied";
}
