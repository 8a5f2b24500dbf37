# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: the Görüntü İşleme developers
# Sourced by the FAT tests: an empty FAT image of `fat_megabytes` MB (16
# unless set) mounted through its FUSE driver at $mount, in the scratch
# folder $scratch, both gone when the test ends. Exits 77 (skipped) where no
# FAT image can be mounted here (not root, no /dev/fuse, no fusefat).
for tool in fusefat mkfs.vfat fusermount md5sum; do
  command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 77; }
done
[ "$(id -u)" -eq 0 ] && [ -c /dev/fuse ] || { echo "needs root and /dev/fuse: skipped"; exit 77; }

scratch=$(mktemp -d)
mount="$scratch/fat"
mkdir "$mount"
cleanup() {
  fusermount -u "$mount" 2> /dev/null || umount "$mount" 2> /dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
truncate -s "${fat_megabytes:-16}M" "$scratch/fat.img"
mkfs.vfat "$scratch/fat.img" > /dev/null || { echo "mkfs.vfat failed: skipped"; exit 77; }
fusefat -o rw+ "$scratch/fat.img" "$mount" > /dev/null 2>&1 || { echo "the FAT image cannot be mounted here: skipped"; exit 77; }
for _ in $(seq 50); do mountpoint -q "$mount" && break; sleep 0.1; done
mountpoint -q "$mount" || { echo "the FAT image did not mount: skipped"; exit 77; }
