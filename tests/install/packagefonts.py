#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quolip developers
# SPDX-License-Identifier: MIT

"""Prints the font files that installing PACKAGE on a bare root pulls in: the installed packages
of its dependency closure (Depends and Pre-Depends; of alternatives the one already pulled in,
else the first installed, as apt picks), and of their files those under /usr/share/fonts."""
import re
import subprocess
import sys

FONT = re.compile(r"^/usr/share/fonts/.*\.(ttf|otf|ttc|pfb|pfa|t1|pcf\.gz)$", re.I)


def main(package):
    fields = "${Package}\t${db:Status-Status}\t${Provides}\t${Pre-Depends}\t${Depends}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f=" + fields], capture_output=True, text=True,
                         check=True).stdout
    depends, provider = {}, {}
    for line in out.splitlines():
        name, status, provides, pre, deps = (line.split("\t") + [""] * 5)[:5]
        if status != "installed":
            continue
        depends[name] = [g for g in (pre + "," + deps).split(",") if g.strip()]
        provider.setdefault(name, name)
        for p in provides.split(","):
            p = p.split("(")[0].strip()
            if p:
                provider.setdefault(p, name)

    def real(alternative):
        return provider.get(alternative.split("(")[0].split(":")[0].strip())

    if package not in depends:
        sys.exit(f"packagefonts: {package} is not installed")
    pulled, queue = {package}, [package]
    while queue:
        for group in depends[queue.pop(0)]:
            choices = [c for c in (real(a) for a in group.split("|")) if c]
            if not choices or any(c in pulled for c in choices):
                continue
            pulled.add(choices[0])
            queue.append(choices[0])
    files = subprocess.run(["dpkg-query", "-L", *sorted(pulled)], capture_output=True, text=True).stdout
    for path in sorted(set(files.splitlines())):
        if FONT.match(path):
            print(path)


if __name__ == "__main__":
    main(sys.argv[1])
