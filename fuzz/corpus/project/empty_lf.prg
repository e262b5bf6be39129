Group Of Program File of Orvik
*****
Empty






0
*****
0
*****
