#pragma once

#include "engine/services/DataFolder.h"

#include <set>
#include <string>
#include <utility>

namespace tevik::test {

// The test folder with one more fault: chosen reads of one file (counted from 1) fail with a
// disk error, as a passing fault of the storage would.
class FlakyFolder final : public DataFolder {
public:
    explicit FlakyFolder(DataFolder& inner) : inner_(inner) {}

    // Makes these reads of the file at the path fail, counted from 1.
    void FailReads(std::string path, std::set<int> readNumbers) {
        failingPath_ = std::move(path);
        failingReads_ = std::move(readNumbers);
    }

    std::string PathText() const override { return inner_.PathText(); }
    void Commit(const FileSet& files) override { inner_.Commit(files); }
    Bytes Read(const std::string& path) const override {
        if (path == failingPath_ && failingReads_.contains(++reads_)) {
            throw FileError(FileError::Reason::Io, path, "cannot read: Input/output error");
        }
        return inner_.Read(path);
    }
    bool Exists(const std::string& path) const override { return inner_.Exists(path); }
    void Delete(const std::string& path) override { inner_.Delete(path); }
    std::string KeepAside(const std::string& path) override { return inner_.KeepAside(path); }
    std::string KeepAsideTogether(const std::vector<std::string>& paths) override {
        return inner_.KeepAsideTogether(paths);
    }
    std::vector<std::string> Names(const std::string& folder) const override {
        return inner_.Names(folder);
    }
    void RemoveFolder(const std::string& folder) override { inner_.RemoveFolder(folder); }

private:
    DataFolder& inner_;
    std::string failingPath_;
    std::set<int> failingReads_;
    mutable int reads_ = 0;
};

} // namespace tevik::test
