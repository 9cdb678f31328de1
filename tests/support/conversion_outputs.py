"""What the conversion tables share about output files: the names a job writes under
before its output is finished and keeps a playable part of a failed output under, and a
file system of 300 kB mounted on a row's output folder where a full disk is what the row
checks. Mounting needs root and the right to mount (a container may lack it): where either
is missing the row is skipped, saying which."""
import os
import subprocess

from run_table import RowSkipped

SIZE = "300k"
# What the mounted file system holds: tmpfs counts its size in whole pages.
BYTES = 300 * 1024


def unfinished_name(path):
    stem, extension = os.path.splitext(path)
    return stem + ".unfinished" + extension


def partial_name(path):
    stem, extension = os.path.splitext(path)
    return stem + ".partial" + extension


def mount_small_disk(folder):
    if os.geteuid() != 0:
        raise RowSkipped(f"needs a {SIZE}B file system mounted for it, and only root may mount one "
                         f"(the tests run as uid {os.geteuid()})")
    mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SIZE}", "tmpfs", folder], capture_output=True)
    if mounted.returncode != 0:
        raise RowSkipped(f"needs a {SIZE}B file system mounted for it, and this machine does not permit it: "
                         + mounted.stderr.decode(errors="replace").strip())


def unmount(folder):
    if os.path.ismount(folder):
        subprocess.run(["umount", folder], check=True)
