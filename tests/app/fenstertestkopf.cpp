// Only there to carry the precompiled Qt headers the window tests share: parsing Qt's
// widget and test headers is most of what compiling one of them costs.
#include <QtTest>
#include <QtWidgets>
