#include "support/QtSettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

// Stores the change on disk and tells whether that worked.
bool Commit(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

QtSettingsStore::QtSettingsStore(std::string iniPath) : path_(std::move(iniPath)) {}

QtSettingsStore::~QtSettingsStore() = default;

std::string QtSettingsStore::DefaultPath() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Tallexer", "Tallexer").fileName().toStdString();
}

std::unique_ptr<QSettings> QtSettingsStore::Open() const {
  return std::make_unique<QSettings>(QString::fromStdString(path_), QSettings::IniFormat);
}

bool QtSettingsStore::Writable(const QSettings& settings) const {
  // QSettings takes a file it cannot read for an empty one and would replace it,
  // losing every section; such a file is left alone.
  const QFileInfo file(QString::fromStdString(path_));
  if (file.exists() && (!file.isFile() || !file.isReadable())) return false;
  return settings.status() == QSettings::NoError;
}

std::optional<std::string> QtSettingsStore::Read(const std::string& section, const std::string& key) {
  const std::unique_ptr<QSettings> own = batch_ ? nullptr : Open();
  QSettings& settings = batch_ ? *batch_ : *own;
  const QVariant value = settings.value(KeyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  // An unquoted value with commas, such as a hand-written 0,5, comes back as a list
  // without its separators; joining with commas gives the text back.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  if (!value.canConvert<QString>()) return std::nullopt;
  return value.toString().toStdString();
}

template <class Change>
bool QtSettingsStore::Apply(Change change) {
  if (batch_) {
    if (!batchOk_) return false;
    change(*batch_);
    return true;
  }
  const std::unique_ptr<QSettings> settings = Open();
  if (!Writable(*settings)) return false;
  change(*settings);
  return Commit(*settings);
}

bool QtSettingsStore::Write(const std::string& section, const std::string& key, const std::string& value) {
  const QString text = QString::fromStdString(value);
  return Apply([&](QSettings& s) { s.setValue(KeyPath(section, key), text); });
}

bool QtSettingsStore::DeleteSection(const std::string& section) {
  return Apply([&](QSettings& s) { s.remove(QString::fromStdString(section)); });
}

void QtSettingsStore::BeginBatch() {
  if (depth_++ > 0) return;
  batch_ = Open();
  batchOk_ = Writable(*batch_);
}

bool QtSettingsStore::EndBatch() {
  if (depth_ == 0) return false;
  if (--depth_ > 0) return batchOk_;
  const std::unique_ptr<QSettings> settings = std::move(batch_);
  // A batch that cannot be stored took no change, so nothing reaches the file.
  return batchOk_ && Commit(*settings);
}
