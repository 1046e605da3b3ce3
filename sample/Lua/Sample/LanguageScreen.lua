-- A language switch with views open: the language view, opened on the view root, whose title,
-- text, banner and font sizes follow the language, and a details view beside it that its "···"
-- button shows and hides. A switch changes the texts and font sizes of every open view at once
-- and shows the banner of the new language; the details view, hidden during a switch, catches
-- up when it is shown again; and the choice is stored, so the next start opens in it.
local Kit = require("Sample.Kit")
local SampleViews = require("SampleViews")
local UI = Orrin.UI

local LanguageScreen = {}

local kBase = "Local/zh-CN.txt"
local kLanguages = {
    {caption = "中文简体", file = "Local/zh-CN.txt"},
    {caption = "中文繁体", file = "Local/zh-TW.txt"},
    {caption = "English", file = "Local/en.txt"},
}
local kAccent = Orrin.Color(0.98, 0.62, 0.2, 1)
local kDark = Orrin.Color(0.1, 0.08, 0.06, 1)

local LanguageView = SampleViews.ViewClass("Language", "UI/LanguagePanel")
local DetailsView = SampleViews.ViewClass("LanguageDetails", "UI/LanguageDetails")
LanguageScreen.LanguageView = LanguageView
LanguageScreen.DetailsView = DetailsView

local function Button(parent, caption, x, width, onClick)
    local object, rect = Kit.Node(parent, caption)
    rect.anchorMin = Orrin.Vector2(0, 0)
    rect.anchorMax = Orrin.Vector2(0, 0)
    rect.pivot = Orrin.Vector2(0, 0)
    rect:SetAnchoredPosition(x, 14)
    rect:SetSizeDelta(width, 40)
    object:AddComponent(UI.Image).color = kAccent
    local button = object:AddComponent(UI.Button)
    button.onClick:AddListener(onClick)
    Kit.Label(object, caption, 18, kDark, Orrin.TextAnchor.MiddleCenter)
    return button
end

-- Switches the language as the developer panel does: the new table at once, the choice
-- stored, then the font sizes and texts of the persistent UI, where the views are, refreshed.
-- Art follows the language when it is next enabled, so the banner is shown again.
function LanguageScreen.Switch(screen, file)
    Localization.language = file
    Orrin.Settings.SetString("Language", Localization.language)
    Orrin.Settings.Save()
    Util.RefreshAllText()
    screen.banner:SetActive(false)
    screen.banner:SetActive(true)
    screen.status = "language: " .. Localization.GetLangName()
    print("Dorva sample: " .. screen.status)
end

function LanguageView:OnCreated()
    local screen = LanguageScreen.current
    local panel = self.gameObject
    screen.panel = panel
    screen.title = panel.transform:Find("Title"):GetComponent(UI.Text)
    screen.body = panel.transform:Find("Body"):GetComponent(UI.Text)
    screen.banner = panel.transform:Find("Banner").sceneObject
    screen.bannerImage = screen.banner:GetComponent(UI.RawImage)
    local x = 20
    for _, language in ipairs(kLanguages) do
        Button(panel, language.caption, x, 88, function()
            LanguageScreen.Switch(screen, language.file)
        end)
        x = x + 96
    end
    Button(panel, "···", x, 92, function()
        mUIRoot:OpenOrClose(DetailsView)
    end)
end

function DetailsView:OnCreated()
    local screen = LanguageScreen.current
    screen.details = self.gameObject
    screen.detailsText = self.transform:Find("Text"):GetComponent(UI.Text)
end

function LanguageScreen.Open()
    -- The stored choice of an earlier run, or the base language on a first run; the art reads
    -- the language, so it is loaded before the views wake.
    if Orrin.Settings.HasKey("Language") then
        Localization.language = Orrin.Settings.GetString("Language")
    else
        Localization.language = kBase
    end

    local screen = {}
    LanguageScreen.current = screen
    if not SampleViews.Root() then
        return nil
    end
    mUIRoot:Open(LanguageView)

    function screen.Close()
        SampleViews.Stop()
        LanguageScreen.current = nil
    end
    return screen
end

return LanguageScreen
