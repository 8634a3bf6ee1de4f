#include "vmodelformcontroller.h"

#include "logger.h"
#include "vbaseformdialog.h"
#include "vclassfactory.h"
#include "vmodelformobject.h"

#include <QMetaType>
#include <QModelIndex>

VModelFormController *VModelFormController::s_instance = nullptr;

VModelFormController::VModelFormController(QObject *parent) : QObject(parent) {}

VModelFormController::~VModelFormController()
{
    if (s_instance == this)
        s_instance = nullptr;
}

VModelFormController *VModelFormController::instance()
{
    if (!s_instance)
        s_instance = new VModelFormController(nullptr);
    return s_instance;
}

void VModelFormController::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void VModelFormController::registerModel(const QString &modelName, const QString &formClassName)
{
    const int id = QMetaType::type(formClassName.toLatin1());
    if (m_forms.contains(modelName)) {
        const int oldId = m_forms.value(modelName);
        LOG_WARNING() << "Form already registered for model:" << modelName
                      << QString::fromLatin1(QMetaType::typeName(oldId)) << oldId
                      << "Will be replaced with:" << formClassName << id;
        m_forms.remove(modelName);
    }
    if (id == QMetaType::UnknownType) {
        LOG_ERROR() << "Form QMetaType not registered:" << modelName << formClassName;
        return;
    }
    m_forms.insert(modelName, id);
}

int VModelFormController::formId(const QString &modelName) const
{
    return m_forms.value(modelName, QMetaType::UnknownType);
}

VBaseFormDialog *VModelFormController::createForm(const QString &modelName) const
{
    const int id = formId(modelName);
    if (id == QMetaType::UnknownType) {
        LOG_ERROR() << "Form QMetaType not registered for model:" << modelName;
        return nullptr;
    }
    return VClassFactory::create<VBaseFormDialog>(id);
}

void VModelFormController::destroyForm(const QString &modelName, VBaseFormDialog *form) const
{
    VClassFactory::destroy(formId(modelName), form);
}

bool VModelFormController::editRecord(const QModelIndex &index, VCore::EditTypes editType,
                                      bool readOnly)
{
    if (!index.isValid())
        return false;
    VModelFormObject formObject;
    return formObject.editRecord(index, editType, readOnly, -1);
}
