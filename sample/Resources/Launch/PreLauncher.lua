-- The sample's entry module: the first script the client runs, once the bindings are in place.
print("Dorva sample: the entry module is running")

local root = Orrin.SceneObject("SampleRoot")
for i = 1, 3 do
    local child = Orrin.SceneObject("Child" .. i)
    child.transform:SetParent(root.transform)
    child.transform:SetLocalPosition(i, 0, 0)
end
print("children:", root.transform.childCount, "at frame", Orrin.Time.frameCount)
