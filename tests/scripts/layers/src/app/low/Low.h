#pragma once

#include "app/top/Top.h"
#include "lib/Lib.h"
