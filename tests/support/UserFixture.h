#pragma once

#include <gtest/gtest.h>

#include "support/Harness.h"

// Each test starts with the converter on screen and active, as a person finds it.
class UserFixture : public ::testing::Test
{
protected:
    void SetUp() override { harness::StartConverter(); }
};
