#pragma once

#include <QWidget>
#include <memory>

// The window the program opens at start.
std::unique_ptr<QWidget> createStartWindow();
