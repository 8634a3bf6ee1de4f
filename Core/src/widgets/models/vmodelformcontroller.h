#pragma once

#include "vawidgets_export.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QObject>
#include <QString>
#endif

class QModelIndex;
class VBaseFormDialog;

// The process-wide registry of which form class edits the records of which model. A model is
// known by its object name (answered at the model-name role), a form class by its name in the
// meta-type system (register it with VClassFactory::registerClass first). Forms are created and
// destroyed through the meta-type system, so this library never links against them.
class VAWIDGETS_EXPORT VModelFormController : public QObject
{
    Q_OBJECT

public:
    explicit VModelFormController(QObject *parent = nullptr);
    ~VModelFormController() override;

    static VModelFormController *instance();
    static void destroyInstance();

    void registerModel(const QString &modelName, const QString &formClassName);
    // The meta-type id of the model's form, 0 when it has none.
    int formId(const QString &modelName) const;
    // A new, parentless form for the model, or null; end it with destroyForm().
    VBaseFormDialog *createForm(const QString &modelName) const;
    void destroyForm(const QString &modelName, VBaseFormDialog *form) const;

    // Runs the record at index through its registered form, with no view taking part. True when
    // the form was accepted.
    static bool editRecord(const QModelIndex &index, VCore::EditTypes editType, bool readOnly);

private:
    QMap<QString, int> m_forms;
    static VModelFormController *s_instance;
};
