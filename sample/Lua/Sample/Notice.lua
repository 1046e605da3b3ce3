-- The notice board's text: the module that the hot update screen's update replaces.
return {
    version = 1,
    text = "商队明早出发 · The caravan leaves at dawn.",
}
