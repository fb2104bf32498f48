#include "game/presentation/OnEnableDisableAction.h"
