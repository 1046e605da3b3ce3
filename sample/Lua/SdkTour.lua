-- The account road as a game walks it with the SDK, a step for each screen: the log-in screen
-- asks to log in; the SDK answers with the player, then with the server list (the desktop
-- stand-in answers the first request with an empty one, which the client asks again for); the
-- server screen chooses a server and the SDK sets it up; the shop buys through it. What the SDK
-- said so far is in `SDKManager.account`, and the screen that is open hears of each answer
-- through `SDKManager.onChange`. Times come from the game's clock, never the device's.
local SDK = Dorva.External.DorvaSDK
local Util = Dorva.External.DorvaSDKUtil

SDKManager = {account = {servers = {}}}

local function Changed()
    if SDKManager.onChange then
        SDKManager.onChange()
    end
end

function SDKManager.SetVQ(vqsso, vqperson, userName, userId, channelUid)
    local account = SDKManager.account
    if vqsso == "" then
        account.user = nil
        print("sdk: logged out")
    else
        -- The tokens stay with the game; only the player's name is shown.
        account.user, account.userId, account.error = userName, userId, nil
        print("sdk: logged in as " .. userName .. " (" .. userId .. ")")
    end
    Changed()
end

function SDKManager.OnLoginError(code, message)
    SDKManager.account.error = tostring(code) .. " " .. tostring(message)
    print("sdk: login failed: " .. SDKManager.account.error)
    Changed()
end

-- The list is JSON: {"target": [{"id": "1", "serverName": "Server 1", ...}, ...]}.
function SDKManager.SetServerListByJson(json)
    local servers = {}
    local list = json:match('"target"%s*:%s*(%b[])') or ""
    for record in list:gmatch("%b{}") do
        servers[#servers + 1] = {id = record:match('"id"%s*:%s*"([^"]*)"'),
                                 name = record:match('"serverName"%s*:%s*"([^"]*)"')}
    end
    SDKManager.account.servers = servers
    print("sdk: " .. #servers .. " servers")
    Changed()
end

-- The SDK says the player may choose; the server screen waits for the choice.
function SDKManager.StartGame()
    print("sdk: the server list is ready")
end

function SDKManager.Choose(server)
    local account = SDKManager.account
    if account.choosing or account.entered then
        return
    end
    account.choosing = server.name
    print("sdk: choosing server " .. server.name)
    SDK.InitServer(server.id, nil)
    Changed()
end

function SDKManager.SetDeviceInfo(openId, packageName, version, unionId)
    local account = SDKManager.account
    account.entered, account.choosing = account.choosing, nil
    print("sdk: on " .. tostring(account.entered) .. " with " .. packageName .. " " .. version)
    SDK.SubmitRoleInfo(3, "role-1", "Drake 🐉", "12", TimeUtil.GetNowInt(), {vip = 3})
    Changed()
end

-- Buys `product` through the SDK; `onDone(order)` hears when it is paid.
function SDKManager.Purchase(product, name, order, price, onDone)
    print("sdk: buying " .. name)
    SDK.Purchase(product, name, order, price, function(paid)
        print("sdk: purchase complete " .. paid)
        onDone(paid)
    end, nil, nil)
end

function SDKManager.onPurchaseSuccess(money, order, locale)
    print("sdk: paid " .. money .. " " .. locale .. " for " .. order)
    LocalPushNotification.NotificationMessage(1, "Dorva", "Your dragon misses you", "",
        System.DateTime.Now:AddDays(30), 86400000)
end

function SDKManager.OnApplicationQuit()
    print("sdk: leaving by the exit dialog")
end

print("sdk: package " .. tostring(Util.GetPackageName()) .. ", channel " .. tostring(useSDK))
