#include "app/low/Low.h"
#include "app/top/Top.h"
#include "base/Base.h"
