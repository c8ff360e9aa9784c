// The shell started on the test window, in the directory of the shipped
// assets, with SDL's event queue empty before and after each test.
#pragma once

#include "app/shell.h"
#include "podpora.h"

#include <unistd.h>

class SpustenyShell : public ::testing::Test {
  protected:
    void SetUp() override {
        obrazovka = obrazovkatestu();
        ASSERT_NE(obrazovka, nullptr);
        ASSERT_EQ(chdir(SACHY_ASSETS), 0);
        vyprazdnifrontu();
        spust(app);
        ASSERT_NE(app.hra, nullptr);
    }
    void TearDown() override { vyprazdnifrontu(); }

    Aplikace app;
};
