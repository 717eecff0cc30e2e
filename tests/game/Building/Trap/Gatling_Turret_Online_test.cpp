#include "tests/game/Building/Trap/Gatling_Turret_Fixture.h"
