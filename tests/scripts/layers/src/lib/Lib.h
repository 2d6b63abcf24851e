#pragma once

#include <vector>

#include "app/low/Low.h"
#include "base/Base.h"
#include "vendor/Vendor.h"
