#pragma once
// Asks for a text label's layout or mesh to be made again at the next canvas update, or takes
// the asking back; the canvas update does the work, once however often it was asked.
namespace Orrin {

class Text;

class TextUpdateManager {
public:
    /// Its layout group (or fitter) lays out again, and with it the label's size.
    static void RegisterTextElementForLayoutRebuild(Text& text);
    /// Its mesh is made again.
    static void RegisterTextElementForGraphicRebuild(Text& text);
    /// Nothing asked for it is done at the next update (a later change asks again).
    static void UnRegisterTextElementForRebuild(Text& text);
};

}  // namespace Orrin
