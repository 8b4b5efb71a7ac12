#pragma once
// A test's changes follow each other within one step of the file system's clock, where a
// change may leave a file's times as they were. LaterChange moves a file's or folder's
// modification time a second on: what a change made at a later step leaves.
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace VelmoTest
{
inline void LaterChange(const std::string& path)
{
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    times[1].tv_sec += 1;
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}
} // namespace VelmoTest
