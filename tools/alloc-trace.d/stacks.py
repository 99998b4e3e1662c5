#!/usr/bin/env python3
"""Groups the stacks of one stage file written by ring.c, named with addr2line, most frequent
first, each shown by its innermost engine/ and game/ frames: only allocations made through the test
binary's operator new (the ones the allocation test counts), or every malloc with ALL_MALLOCS=1
(what the malloc-level test counts)."""
import os
import collections
import re
import signal
import subprocess
import sys

signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # piped into head

path = sys.argv[1]
keep_frames = int(sys.argv[2]) if len(sys.argv) > 2 else 5
stacks, maps = [], []
for line in open(path):
    if line.startswith('A'):
        stacks.append([int(x, 16) for x in line.split()[1:]])
    elif re.match(r'^[0-9a-f]+-[0-9a-f]+ ', line):
        parts = line.split()
        lo, hi = (int(x, 16) for x in parts[0].split('-'))
        maps.append((lo, hi, int(parts[2], 16), parts[5] if len(parts) > 5 else ''))


def module_of(address):
    for lo, hi, offset, module in maps:
        if lo <= address < hi:
            return module, address - lo + offset
    return None, address


wanted = collections.defaultdict(set)
for stack in stacks:
    for address in stack[1:]:
        module, offset = module_of(address)
        if module and '/bin/' in module:
            wanted[module].add(offset - 1)
names = {}
for module, offsets in wanted.items():
    offsets = sorted(offsets)
    for start in range(0, len(offsets), 5000):
        chunk = offsets[start:start + 5000]
        out = subprocess.run(['addr2line', '-f', '-C', '-i', '-a', '-e', module] + ['%x' % o for o in chunk],
                             capture_output=True, text=True).stdout.split('\n')
        current, lines = None, []
        for text in out + ['0x0']:
            if text.startswith('0x'):
                if current is not None:
                    names[(module, current)] = [
                        lines[i].split('(')[0][:90] + ' @' + re.sub(r'^.*?/(engine|game|tests|app)/', r'\1/', lines[i + 1])
                        for i in range(0, len(lines) - 1, 2)]
                current, lines = int(text, 16), []
            elif text:
                lines.append(text)


def frames_of(address):
    module, offset = module_of(address)
    return names.get((module, offset - 1), [])


counts = collections.Counter()
for stack in stacks:
    frames = [f for address in stack[1:] for f in frames_of(address)]
    if not os.environ.get('ALL_MALLOCS') and not any('HeapCounter' in f for f in frames[:6]):
        continue  # malloc called directly (SDL, libraries): not what the test counts
    ours = [f for f in frames if ('@engine/' in f or '@game/' in f)] or [f for f in frames[1:] if 'MallocCounter' not in f][:2]
    counts[' <- '.join(ours[:keep_frames]) or '(no engine or game frame)'] += 1
for stack, n in counts.most_common():
    print(n, stack)
