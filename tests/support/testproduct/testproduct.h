#pragma once

#include "cvnproduct.h"
#include "productinterface.h"
#include "subassembly.h"

class ScrollableGroupBox;

// Signals hand products on as const pointers.
Q_DECLARE_METATYPE(const CvnProduct *)

// The test product's one board: the bridge, the header EEPROM (device 0) and one potentiometer.
class TestProductBoard : public Subassembly
{
public:
    static constexpr int HeaderBus = 0;
    static constexpr int HeaderAddress = 0xA0;
    static constexpr int PotentiometerBus = 0;
    static constexpr int PotentiometerAddress = 0x58;

    explicit TestProductBoard(QObject *parent = nullptr);
    QString name() const override;
};

class TestProductInterface : public ProductInterface
{
    Q_OBJECT

public:
    explicit TestProductInterface(QObject *parent = nullptr);
};

// A product over TestModel (model code TEST-001) with a main panel and two panels,
// "PinConfigurationPanel" ("Pin Configuration") and "LevelsPanel" ("Levels"), each with one
// empty scrollable group box. Register it before creating it by class id or name.
class TestProduct : public CvnProduct
{
    Q_OBJECT

public:
    TestProduct();

    static int registerClass();
    // The simulated product's image for this product.
    static QString imageFile();

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    QString iconName() const override;

    // The group box of a panel made by createPanel, for tests that place controls in it.
    ScrollableGroupBox *groupBox(const QString &panelName) const;
};
