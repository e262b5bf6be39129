Group Of Program File of Orvik
*****
Demo






1
...
*****
1
*****
1
yes
yes
yes
8
30
15/03/2026
17
2
1
3
1
1
1
1
1
1
0
0
0
0
0
255
255
255
255
255
255
Morning
33023
1
...
*****
