/*
 * Forwards each request to the label's own dirty marks or to the canvas registry, and keeps no
 * state, so repeated requests need no bookkeeping here.
 */
#include "host/ui/TextUpdateManager.h"

#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/Text.h"

namespace Orrin {

void TextUpdateManager::RegisterTextElementForLayoutRebuild(Text& text) {
    text.SetLayoutDirty();
}

void TextUpdateManager::RegisterTextElementForGraphicRebuild(Text& text) {
    text.SetVerticesDirty();
}

void TextUpdateManager::UnRegisterTextElementForRebuild(Text& text) {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(text);
}

}  // namespace Orrin
