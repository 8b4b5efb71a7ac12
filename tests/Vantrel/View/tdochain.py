#!/usr/bin/env python3
"""An N4 object whose paths far outnumber its nodes, for the tree pane's bounds:

    tdochain.py PATH [GROUPS]   writes PATH: a chain of GROUPS groups (150 by default, 206 KB),
                                each with 316 references to one group of 317 children and the
                                next group of the chain last; the group after the last has the
                                316 references only. Ids: the first group 1, the shared group 3,
                                its child 4, the next groups 6, 7, ... (155 the deepest)
    tdochain.py --wide PATH N   writes PATH: a group of N references to one empty node and a last
                                child, a group of none (its id 5)
    tdochain.py --nested PATH LEVELS N
                                writes PATH: LEVELS groups of N - 1 references to one empty node and
                                the next group last, the innermost of none (its id 4 + LEVELS)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'Papy', 'N4'))
import n4archive  # noqa: E402
from n4archive import Node  # noqa: E402


def chain(groups=150):
    wide = Node('Group', name='wide', children=[Node('Empty')] * 317)
    link = None
    for k in reversed(range(groups + 1)):
        link = Node('Group', name='link%d' % k, children=[wide] * 316 + ([link] if link else []))
    return link


def wide(count):
    return Node('Group', name='wide', children=[Node('Empty')] * count + [Node('Group', name='last', children=[])])


def nested(levels, count):
    empty = Node('Empty')
    link = Node('Group', name='inner', children=[])
    for _ in range(levels):
        link = Node('Group', name='nest', children=[empty] * (count - 1) + [link])
    return link


def main(argv):
    if len(argv) == 5 and argv[1] == '--nested':
        with open(argv[2], 'wb') as f:
            f.write(n4archive.archive_bytes(nested(int(argv[3]), int(argv[4]))))
        return 0
    if len(argv) == 4 and argv[1] == '--wide':
        with open(argv[2], 'wb') as f:
            f.write(n4archive.archive_bytes(wide(int(argv[3]))))
        return 0
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    data = n4archive.archive_bytes(chain(*[int(a) for a in argv[2:]]))
    with open(argv[1], 'wb') as f:
        f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
