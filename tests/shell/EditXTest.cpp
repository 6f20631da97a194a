#include <gtest/gtest.h>

#include "EditorFixture.h"
