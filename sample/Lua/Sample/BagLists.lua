-- A bag of 10,000 items shown twice from the packaged template "UI/BagLists": as a grid of five
-- a line, where up to three items can be picked, and as a list of rows of two heights that
-- snaps to a row. A third list holds a looping pager among its lines; the pager turns on
-- horizontal swipes and hands vertical ones to its list. Only about a viewport of cells exists
-- for each list: cells are reused as they scroll, and each shows the payload it was given.
-- A long press on a row names it in the status line and calls the handle's `onLongPress(item)`
-- when one is set. A curve table of stages bends its cells along an arc that bulges in the
-- middle of its viewport, and they slide along it as it scrolls.
--
-- The template comes through the asset catalogue, which the client starts on the installed
-- package. `Open()` builds the screen and returns a handle with its parts and `Close()`. The
-- screen is laid out for 1280 x 720: the grid on the left, then the list, then the feed above
-- the curve table; nothing but the grid reaches below 84 pixels, where the tour's bar sits at
-- the bottom right.
local Kit = require("Sample.Kit")
local BagLists = {}

local kItems = 10000
local kPages = {"每日特惠 Daily deal", "新英雄 New hero", "活动 Event", "公告 News"}

local function LabelOf(cell)
    return cell.transform:Find("Label"):GetComponent(Orrin.UI.Text)
end

-- The text a cell shows for a payload; tests compare cells with it.
function BagLists.TextOf(item)
    return string.format("#%d %s", item.id, item.name)
end

function BagLists.Open()
    Kit.EventSystem()
    local template = Dorva.Assets.LoadAsset("UI/BagLists", Orrin.SceneObject)
    if not template then
        error("BagLists: the template UI/BagLists is not in the package")
    end
    local screen = {}
    screen.root = Orrin.Object.Instantiate(template)
    local at = screen.root.transform
    screen.status = at:Find("Status"):GetComponent(Orrin.UI.Text)
    screen.grid = at:Find("Grid"):GetComponent(Dorva.UITableView)
    screen.list = at:Find("List"):GetComponent(Dorva.UITableView)
    screen.feed = at:Find("Feed"):GetComponent(Dorva.UITableView)
    screen.curve = at:Find("Curve"):GetComponent(Dorva.UICurveTableView)
    screen.items = {}
    screen.shown = 0

    local function Report(text)
        screen.status.text = text
    end
    local function Show(_, cell, item)
        LabelOf(cell).text = BagLists.TextOf(item)
        screen.shown = screen.shown + 1
    end

    local kinds = {"剑 Sword", "盾 Shield", "药水 Potion", "宝石 Gem", "卷轴 Scroll"}
    for i = 1, kItems do
        local item = {id = i, name = kinds[(i - 1) % #kinds + 1]}
        screen.items[i] = item
        screen.grid:AddData(item)
        -- Every seventh row is a tall one.
        screen.list:AddData(item, i % 7 == 0 and "tall" or "row")
    end
    screen.grid.onCellInit = Show
    screen.list.onCellInit = Show

    screen.grid.onSelectionChanged = function(table)
        Report(string.format("已选 %d 件 · %d picked", table.selectedCount, table.selectedCount))
    end
    screen.list.onCellLongPress = function(_, _, _, item)
        screen.longPressed = item.id
        Report("长按 Long press: " .. BagLists.TextOf(item))
        if screen.onLongPress then
            screen.onLongPress(item)
        end
    end
    screen.list.onSnapCompleted = function(_, line)
        screen.snappedLine = line
    end

    -- The feed: a banner line with the pager, then plain lines.
    screen.feed:AddData({id = 0, name = "banner"}, "banner")
    for i = 1, 60 do
        screen.feed:AddData({id = i, name = "动态 Post"}, "line")
    end
    screen.feed.onCellInit = function(feed, cell, item)
        if item.name ~= "banner" then
            Show(feed, cell, item)
            return
        end
        local pager = cell.transform:Find("Pager"):GetComponent(Dorva.UIScrollView)
        screen.pager = pager
        if pager.dataCount == 0 then
            pager:SetTableViewParent(feed.sceneObject)
            for index, title in ipairs(kPages) do
                pager:AddData({id = index, name = title})
            end
            pager.onCellInit = function(_, page, data)
                LabelOf(page).text = data.name
            end
            pager.onSnapCompleted = function(_, index)
                screen.page = index
            end
        end
    end

    for i = 1, 40 do
        screen.curve:AddData({id = i, name = "关卡 Stage"}, "stage")
    end
    screen.curve.onCellInit = Show

    function screen.Close()
        if screen.root then
            Orrin.Object.Destroy(screen.root)
            screen.root = nil
        end
    end
    Report("背包 10,000 件 · Bag of 10,000: fling, pick three, hold a row")
    return screen
end

return BagLists
