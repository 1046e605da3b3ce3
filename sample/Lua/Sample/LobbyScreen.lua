-- The lobby and the views it opens, from the packaged templates (see SampleViews).
local SampleViews = require("SampleViews")

local LobbyScreen = {}

function LobbyScreen.Open()
    SampleViews.Start()
    return {
        Close = function()
            if mUIRoot then
                mUIRoot:CloseAll(true)
                Orrin.Object.Destroy(mUIRoot.sceneObject)
                mUIRoot = nil
            end
        end,
    }
end

return LobbyScreen
