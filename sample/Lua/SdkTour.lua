-- The account road as a game walks it with the SDK: log in, take the server list (the desktop
-- stand-in answers the first request with an empty one, which the client asks again for), choose
-- a server, enter the lobby, buy, report the role, remind the player in 30 days, log out.
local SDK = Dorva.External.DorvaSDK
local Util = Dorva.External.DorvaSDKUtil

SDKManager = {}

function SDKManager.SetVQ(vqsso, vqperson, userName, userId, channelUid)
    if vqsso == "" then
        print("sdk: logged out")
        return
    end
    -- The tokens stay with the game; only the player's name is shown.
    print("sdk: logged in as " .. userName .. " (" .. userId .. ")")
end

function SDKManager.OnLoginError(code, message)
    print("sdk: login failed: " .. tostring(code) .. " " .. tostring(message))
end

function SDKManager.SetServerListByJson(json)
    local count = select(2, json:gsub('"serverName"', ""))
    print("sdk: " .. count .. " servers")
    SDKManager.server = json:match('"id":"([^"]*)"')
end

function SDKManager.StartGame()
    print("sdk: choosing server " .. SDKManager.server)
    SDK.InitServer(SDKManager.server, nil)
end

function SDKManager.SetDeviceInfo(openId, packageName, version, unionId)
    print("sdk: in the lobby of " .. packageName .. " " .. version)
    SDK.Purchase("gems_60", "60 Gems", "order-1", 60, function(order)
        print("sdk: purchase complete " .. order)
    end, nil, nil)
end

function SDKManager.onPurchaseSuccess(money, order, locale)
    print("sdk: paid " .. money .. " " .. locale .. " for " .. order)
    SDK.SubmitRoleInfo(3, "role-1", "Drake 🐉", "12", os.time(), {vip = 3})
    LocalPushNotification.NotificationMessage(1, "Dorva", "Your dragon misses you", "",
        System.DateTime.Now:AddDays(30), 86400000)
    SDK.Logout(function() print("sdk: the logout request was answered") end)
end

function SDKManager.OnApplicationQuit()
    print("sdk: leaving by the exit dialog")
end

print("sdk: package " .. tostring(Util.GetPackageName()) .. ", channel " .. tostring(useSDK))
SDK.Login(nil, nil)
