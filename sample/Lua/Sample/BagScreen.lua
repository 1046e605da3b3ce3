-- The bag: its lists of items, and a long press on a row raises the tooltip of the item beside
-- it, over the grid. A second long press raises it again in place of the first.
local BagLists = require("Sample.BagLists")
local ItemTooltip = require("Sample.ItemTooltip")

local BagScreen = {}

function BagScreen.Open()
    local screen = {lists = BagLists.Open()}
    -- The lists end above the bottom strip, which the tour's bar takes.
    for _, list in ipairs({screen.lists.grid, screen.lists.list, screen.lists.feed}) do
        local rect = list.transform
        rect:SetAnchoredPosition(rect:GetAnchoredPosition(), 84)
        rect:SetSizeDelta(rect:GetSizeDelta(), 556)
    end
    screen.lists.onLongPress = function(item)
        if screen.tip then
            screen.tip.Close()
        end
        screen.tip = ItemTooltip.Open()
        -- Over the lists' canvas.
        screen.tip.root:GetComponent(Orrin.UI.Canvas).sortingOrder = 30
        screen.tip.root.transform:Find("Tooltip"):SetAnchoredPosition(-185, 200)
        print("Dorva sample: the bag shows the tooltip of " .. BagLists.TextOf(item))
    end

    function screen.Close()
        if screen.tip then
            screen.tip.Close()
        end
        screen.lists.Close()
    end
    return screen
end

return BagScreen
