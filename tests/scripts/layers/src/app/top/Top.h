#pragma once

#include "app/Main.h"
#include "app/low/Low.h"
