// A header whose meta-object depends on what the C++ library's headers define: moc must follow
// them to write its code.
#include <QObject>
#include <utility>

class Library : public QObject
{
    Q_OBJECT

signals:
    void changed();
#if defined(_GLIBCXX_RELEASE) || defined(_LIBCPP_VERSION)
    void libraryKnown();
#endif
};
