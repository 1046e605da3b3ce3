#pragma once
// Paths of sprites that the interface names in code.
class UISpriteDefine {
public:
    class Simple {
    public:
        static constexpr const char* UI_Fill_Orange = "Raw/UI/Atlas/Common/anniu_lv";
        static constexpr const char* UI_Frame_Transparent = "PNG/AA/UI_Frame_Transparent";
    };
};
