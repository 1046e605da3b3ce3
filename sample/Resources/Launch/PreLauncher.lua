-- The sample's entry module: the first script the client runs.
print("Dorva sample: the entry module is running")
