#pragma once

#ifndef Q_MOC_RUN
#include <QList>
#include <QtAlgorithms>
#endif

#include <utility>

// The builders of one kind whose result was taken. The module owns them: they are deleted when
// the next builder of that kind is made, and the rest when the library unloads. A builder is
// listed once however often its result is taken, and leaves the list when it is deleted, so no
// builder is deleted twice.
template <class Builder>
class CvnJsonFinishedBuilders
{
public:
    static void deleteAll()
    {
        const QList<Builder *> finished = std::exchange(list(), QList<Builder *>());
        qDeleteAll(finished);
    }

    static void add(Builder *builder)
    {
        if (!list().contains(builder))
            list().append(builder);
    }

    static void remove(Builder *builder) { list().removeOne(builder); }

private:
    struct Holder
    {
        QList<Builder *> builders;
        ~Holder()
        {
            const QList<Builder *> finished = std::exchange(builders, QList<Builder *>());
            qDeleteAll(finished);
        }
    };

    static QList<Builder *> &list()
    {
        static Holder holder;
        return holder.builders;
    }
};
