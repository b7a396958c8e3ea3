#pragma once
// A fresh engine (and with it fresh stand-ins) for each test, the log drained and silent.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/log.h"

class NetworkSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Debug::SetEcho(false);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Debug::TakeLines();
        Debug::SetEcho(true);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
};
