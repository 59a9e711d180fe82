#pragma once
// The functions libJ58.so exports, looked up by name at run time. Paths use
// "/"; an empty password means none (passwords are not supported, and a
// non-empty one fails). Each returns 0 on success or one of the ZipResult
// values.
extern "C" {

// Packs the files of `folder` whose names match one of the ";"-separated
// masks (Windows style, any letter case), and with `recurse` those of every
// folder below it, into the new archive `zipPath` under their paths relative
// to `folder`. `reserved` must be 0. A failure leaves no archive behind; the
// archive is readable by its owner only (0600).
typedef int (*ZipFunction)(const char* folder, const char* masks, const char* zipPath,
                           int recurse, int reserved, const char* password);

// Writes every entry of `zipPath` below `target` (empty: the current
// folder), creating the folders it needs (files 0660, folders 0770). The
// whole archive is checked first, as TestZip does: nothing is written
// unless every entry is sound.
typedef int (*UnzipFunction)(const char* zipPath, const char* target, const char* password);

// Reads every entry of `zipPath` through and checks it: a name that is
// absolute, holds "..", a backslash or an empty part, or a symbolic link is
// unsafe; a damaged archive or an entry whose CRC does not match is damaged.
typedef int (*TestZipFunction)(const char* zipPath, const char* password);

// What ListZip tells of one entry: its name as stored (a final "/" marks a
// folder), its size unpacked and its size in the archive.
typedef void (*ZipEntryFunction)(void* context, const char* name, unsigned long long size,
                                 unsigned long long packedSize);

// Calls `entry` for every entry of `zipPath` in the archive's order, from
// its central directory alone: nothing is unpacked.
typedef int (*ListZipFunction)(const char* zipPath, ZipEntryFunction entry, void* context);
}

enum ZipResult {
  kZipOk = 0,
  kZipBadArgument = 1,
  kZipCannotRead = 2,    // a source file or the archive cannot be opened or read
  kZipDamaged = 3,       // the archive is truncated or an entry fails its CRC
  kZipUnsafeEntry = 4,   // an entry would leave the target folder or is a link
  kZipCannotWrite = 5,   // a file or folder cannot be written (a full disk)
};
