#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QJsonDocument>
#include <QObject>
#include <QString>
#endif

class QLockFile;

// Base of a document that lives in one JSON file: file name, unsaved-changes flag, the JSON as
// last loaded or saved, and the whole file life cycle with its dialogs (new, open, save,
// save as, revert, the question about unsaved changes) and optional lock files. A subclass
// turns its data into a QJsonDocument and back.
class VACORE_EXPORT VJsonDocumentFile : public QObject
{
    Q_OBJECT

public:
    // Answers of lockRetry.
    enum LockAnswer { LockCancel = 0, LockOpenReadOnly = 1, LockRetry = 2 };

    explicit VJsonDocumentFile(QObject *parent = nullptr);
    ~VJsonDocumentFile() override;

    virtual QString defaultFileName() const;
    virtual void closeFile();
    virtual bool newFile();
    virtual int openFile(const QString &fileName = QString());
    virtual bool saveFile(const QString &fileName = QString());
    virtual bool saveFileAs();
    virtual bool maybeSave();
    virtual bool revert();
    virtual bool loadFromJsonFile(const QString &fileName, bool binary, const QString &title);
    virtual bool saveToJsonFile(const QString &fileName, bool binary);
    virtual QString getOpenFileName();
    virtual QString getSaveFileName();
    virtual QJsonDocument toJsonDocument() const = 0;
    virtual bool fromJsonDocument(const QJsonDocument &document) = 0;
    virtual void newJsonDocument();
    virtual bool lock(const QString &fileName, bool allowReadOnly);
    virtual int lockRetry(const QString &fileName, const QString &message, bool allowReadOnly);

    QString fileName() const { return m_fileName; }
    QString fileExtension() const { return m_fileExtension; }
    QString fileTypeName() const { return m_fileTypeName; }

    bool isModified() const { return m_modified; }
    void setModified(bool modified);

    bool useLockFile() const { return m_useLockFile; }
    void setUseLockFile(bool use);
    bool isLocked() const;
    QString lockFileName() const;
    QString lockInfo() const;
    void unlock();

signals:
    void modifiedChanged(bool modified);

public slots:
    void dataWasModified();

protected:
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setFileExtension(const QString &extension) { m_fileExtension = extension; }
    void setFileTypeName(const QString &typeName) { m_fileTypeName = typeName; }
    // The JSON as last loaded from or saved to the file.
    QJsonDocument jsonDocument() const { return m_document; }

private:
    static QString lockFileNameFor(const QString &fileName);
    QString fileFilter() const;
    QString holderText() const;
    void showSavedNote(const QString &fileName);

    QJsonDocument m_document;
    QString m_fileName;
    QString m_fileExtension;
    QString m_fileTypeName;
    bool m_modified = false;
    QLockFile *m_lockFile = nullptr;
    bool m_useLockFile = false;
};
