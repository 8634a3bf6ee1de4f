#include "testmain.h"
class tst_Va38044X : public QObject { Q_OBJECT };
