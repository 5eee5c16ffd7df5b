#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Test listing runs without ctest's environment, so fall back to no display at all.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
