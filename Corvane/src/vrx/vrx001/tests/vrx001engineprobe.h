#pragma once

// A remote audio controllers' engine without a product, as their tests drive it. Header only.

#include "consolewidget.h"
#include "remoteconsole.h"
#include "vrx001abstractremotecontrol.h"

#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QVariant>

// What a test reaches of a product-less engine, whichever its generation.
class Vrx001ProbeAccess
{
public:
    virtual ~Vrx001ProbeAccess() = default;
    virtual Vrx001AbstractRemoteControl *engine() = 0;
    virtual QMap<int, QVariant> &values() = 0;
    virtual int &watchDogLevel() = 0;
    virtual QTimer *timer() = 0;
    // One poll, as the timer runs it.
    virtual void pollOnce() = 0;
    virtual QStringList consoleMessages() const = 0;

    bool watchDog = false;
    int modelWrites = 0;
};

// The engine of one generation without a product: the value map is what the test puts in it.
template <class Engine>
class Vrx001EngineProbe : public Engine, public Vrx001ProbeAccess
{
public:
    Vrx001EngineProbe()
        : Engine(nullptr, nullptr, AbstractRemoteControl::NoOpenAction)
    {
    }

    Vrx001AbstractRemoteControl *engine() override { return this; }
    QMap<int, QVariant> &values() override { return this->deviceValues; }
    int &watchDogLevel() override { return this->watchDogState; }
    QTimer *timer() override { return this->pollTimer; }
    void pollOnce() override { this->readGPIO(); }
    QStringList consoleMessages() const override { return CorvaneTest::consoleMessages(this->console->toPlainText()); }

    void setModelData() override { ++modelWrites; }
    void getModelData() override {}
    bool watchDogEnabled() const override { return watchDog; }

protected:
    void updateRowInDevice(const int &) override {}
};
