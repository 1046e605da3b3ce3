// English
title = Language · North Gate Caravan
body = Welcome back, traveller.\nToday's goods have arrived.
details = Details: the caravan leaves every dawn.
