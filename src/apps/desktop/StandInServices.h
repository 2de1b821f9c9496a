#pragma once

// Temporary services for the desktop game while the engine's own implementations (system
// clock, seeded random, stderr log, XML preference store, disk data folder) are written. Each
// class here goes away when its real counterpart lands; nothing else should grow here.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <variant>

#include <fcntl.h>
#include <unistd.h>

#include "engine/services/DataFolder.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/Random.h"

namespace tevik {

// The local wall clock from the C library's time zone rules.
class StandInClock final : public Clock {
public:
    DateTime Now() const override {
        // Ticks from 0001-01-01 to the Unix epoch.
        constexpr std::int64_t epochTicks = 621'355'968'000'000'000;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
        const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
        std::tm local{};
        localtime_r(&seconds, &local);
        return DateTime(epochTicks + ticks + local.tm_gmtoff * DateTime::TicksPerSecond,
                        DateTimeKind::Local);
    }
};

// Uniform draws from a generator seeded by the system.
class StandInRandom final : public Random {
public:
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    float Range(float minInclusive, float maxInclusive) override {
        if (maxInclusive <= minInclusive) return minInclusive;
        const float upper = std::nextafter(maxInclusive, maxInclusive + 1.0f);
        return std::min(maxInclusive, std::uniform_real_distribution<float>(minInclusive, upper)(engine_));
    }

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

// Writes each line to standard error.
class StandInLog final : public Log {
public:
    void Line(std::string_view text) override { std::cerr << text << '\n'; }
};

// Preferences kept in memory for the run only: progress is not saved between runs until the
// XML store lands.
class StandInPreferences final : public PreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue) const override {
        const auto found = entries_.find(key);
        if (found == entries_.end() || !std::holds_alternative<int>(found->second)) return defaultValue;
        return std::get<int>(found->second);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        const auto found = entries_.find(key);
        if (found == entries_.end() || !std::holds_alternative<float>(found->second)) return defaultValue;
        return std::get<float>(found->second);
    }
    void SetInt(const std::string& key, int value) override { entries_[key] = value; }
    void SetFloat(const std::string& key, float value) override { entries_[key] = value; }
    bool HasKey(const std::string& key) const override { return entries_.contains(key); }
    void DeleteKey(const std::string& key) override { entries_.erase(key); }
    void DeleteAll() override { entries_.clear(); }
    void Flush() override {}

private:
    std::map<std::string, std::variant<int, float>> entries_;
};

// A real folder; each write goes to a temporary file that is flushed and renamed over the old.
class StandInDataFolder final : public DataFolder {
public:
    explicit StandInDataFolder(std::filesystem::path root) : root_(std::move(root)) {
        std::filesystem::create_directories(root_);
    }
    std::string PathText() const override {
        std::string text = root_.string();
        if (!text.ends_with('/')) text += '/';
        return text;
    }
    void Replace(const std::string& path, const Bytes& bytes) override {
        const std::string temporary = path + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) throw FileError(FileError::Reason::Io, path, "cannot create the file");
        const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (!written || !synced || std::rename(temporary.c_str(), path.c_str()) != 0)
            throw FileError(FileError::Reason::Io, path, "cannot write the file");
        SyncFolder();
    }
    Bytes Read(const std::string& path) const override {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw FileError(FileError::Reason::NotFound, path, "no such file");
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& path) const override { return std::filesystem::exists(path); }
    void Delete(const std::string& path) override {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) throw FileError(FileError::Reason::Io, path, error.message());
    }
    std::string KeepAside(const std::string& path) override {
        for (int n = 1;; ++n) {
            const std::string aside = path + ".unreadable-" + std::to_string(n);
            if (std::filesystem::exists(aside)) continue;
            std::error_code error;
            std::filesystem::rename(path, aside, error);
            if (error) throw FileError(FileError::Reason::Io, path, error.message());
            return aside;
        }
    }

private:
    // Makes the rename itself durable.
    void SyncFolder() const {
        const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        ::fsync(fd);
        ::close(fd);
    }

    std::filesystem::path root_;
};

} // namespace tevik
