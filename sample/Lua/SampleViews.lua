-- The sample's screens: a lobby opens from packaged templates with an entrance sequence; tab
-- buttons switch UI states and the page its view stack shows; its button pushes a bag over it
-- while the bag's template loads, and a popup is raised over the bag with the dim mask below
-- it. A tap beside the popup lands on its blocker and closes it; the bag's back button brings
-- the lobby back with the context it had.
local views = {}


function views.ViewClass(name, prefab)
    local class = {name = name, prefabPath = prefab}
    class.__index = class
    setmetatable(class, {__call = function(cls)
        local instance = setmetatable({}, cls)
        instance.class = cls
        return instance
    end})
    for _, hook in ipairs({"OnCreated", "OnAppear", "OnOpened", "OnFocusChanged", "OnClosed",
                           "OnDisappear", "OnDestroyed", "OnLocalized", "OnBackButtonPressed",
                           "OnButtonClick", "OnValueChanged", "OnBeforeViewStackValueChanged"}) do
        class[hook] = class[hook] or function() end
    end
    return class
end

local ViewClass = views.ViewClass
views.Lobby = ViewClass("Lobby", "UI/Lobby")
views.Bag = ViewClass("Bag", "UI/Bag")
views.Popup = ViewClass("Popup", "UI/Popup")

function views.Lobby:OnCreated()
    local _, parts = Dorva.UIScriptableView.GetComponents(self, 4)
    self.pages = parts[4]
    self.pages.selectedIndex = 0
end

-- The tab buttons are toggles of one group: the one switched on picks its page.
function views.Lobby:OnValueChanged(control, value)
    if control == self.pages then
        print("Dorva sample: the lobby shows the page " .. self.pages.selectedName)
    elseif value == true then
        self.pages.selectedName = control.sceneObject.name == "Shop" and "shop" or "heroes"
    end
end

function views.Lobby:OnOpened()
    print("Dorva sample: the lobby is open, coins " .. tostring(self.context:Get("coins")))
    if not self.entered then
        self.entered = true
        self:Enter()
    end
end

-- The entrance, the first time the lobby opens: the tabs drop into place, then the bag button
-- grows to its size. The lobby is its target, so a lobby destroyed in mid-entrance takes the
-- rest of it away.
function views.Lobby:Enter()
    local tabs = self.transform:Find("Tabs")
    local button = self.transform:Find("BagButton")
    local x, y = tabs:GetAnchoredPosition()
    tabs:SetAnchoredPosition(x, y + 160)
    button:SetLocalScale(0.2, 0.2, 1)
    self.entrance = DorvaTween.Sequence()
        :Append(DorvaTween.AnchorPosY(tabs, y, 0.2))
        :Append(DorvaTween.Scale(button, 1, 0.15))
        :AppendCallback(function() print("Dorva sample: the lobby's entrance is done") end)
        :SetTarget(self.gameObject)
end

function views.Bag:OnCreated()
    Dorva.UIScriptableView.GetComponents(self, 1)
end

function views.Bag:OnOpened()
    print("Dorva sample: the bag is open")
end

function views.Bag:OnButtonClick()
    print("Dorva sample: back from the bag")
    mUIRoot:CloseAndBack(views.Bag)
end

function views.Popup:OnClosed()
    print("Dorva sample: the popup closed")
end

function views.Lobby:OnButtonClick()
    print("Dorva sample: the lobby's bag button")
    views.OpenBag()
end

function views.OpenBag()
    mUIRoot:OpenAndPushAsync(views.Bag, views.Lobby, function(bag)
        print("Dorva sample: the bag arrived; raising the popup")
        mUIRoot:Open(views.Popup)
    end)
end

-- The view root is the persistent UI: the child "Canvas" of "DontDestroy", where a language
-- switch refreshes the texts and font sizes of the open views (`Util.RefreshAllText`).
function views.Root()
    if mUIRoot then
        return mUIRoot
    end
    Dorva.Assets.Initialize(Dorva.Assets.ResourceLocation.Local)
    local template = Dorva.Assets.LoadAsset("UI/UIRoot", Orrin.SceneObject)
    if not template then
        print("Dorva sample: no packed templates, so no screens (scripts/run-sample.sh packs them)")
        return nil
    end
    local root = Orrin.Object.Instantiate(template)
    root.name = "Canvas"
    local keep = Orrin.SceneObject.Find("DontDestroy")
    if keep then
        root.transform:SetParent(keep.transform, false)
    end
    mUIRoot = root:GetComponent(Dorva.UIViewRoot)
    return mUIRoot
end

-- Closes every view and takes the root away.
function views.Stop()
    if mUIRoot then
        mUIRoot:CloseAll(true)
        Orrin.Object.Destroy(mUIRoot.sceneObject)
        mUIRoot = nil
    end
end

function views.Start()
    if views.Root() then
        mUIRoot:Open(views.Lobby, Dorva.UIContext.Get({coins = 120}))
    end
end

return views
