-- The tables that the record query joins to Record, sized as bench/mkdb/generate.sql
-- draws its ids: 40 submissions, 35 years, 5000 variables, 60 units.
CREATE TABLE Party (id INTEGER, isocode VARCHAR(3), name VARCHAR(60), base_year_fccc VARCHAR(10));
CREATE TABLE Infosource (id INTEGER, party_id INTEGER, submission_year VARCHAR(4), version_no INTEGER,
    INFOSOURCE_TYPE VARCHAR(40), CV_ENERGY_REFERENCE_APPROACH VARCHAR(10));
CREATE TABLE Inv_year (id INTEGER, year VARCHAR(10));
CREATE TABLE Variable (ID INTEGER, Name VARCHAR(255), CAT_ID INTEGER, CLS_ID INTEGER, GAS_ID INTEGER,
    MEASURE_ID INTEGER, PAR_ID INTEGER, AWMS_ID INTEGER, UNIT_ID INTEGER, VALUE_TYPE VARCHAR(20),
    VARIABLE_TYPE VARCHAR(20));
CREATE TABLE Unit (ID INTEGER, Name VARCHAR(40), Type VARCHAR(20));
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20)
INSERT INTO Party SELECT x, 'P' || x, 'Party ' || x, CASE WHEN x % 5 = 0 THEN '1988' ELSE '1990' END FROM c;
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 40)
INSERT INTO Infosource SELECT x, 1 + (x - 1) % 20, CAST(2000 + x % 5 AS TEXT), 1 + x % 3,
    CASE x % 2 WHEN 0 THEN 'Latest submission value' ELSE 'Submission' END, 'GCV' FROM c;
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 35)
INSERT INTO Inv_year SELECT x, CASE WHEN x = 35 THEN 'Base year' ELSE CAST(1969 + x AS TEXT) END FROM c;
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5000)
INSERT INTO Variable SELECT x, 'Variable ' || x, 38353 + x % 50, x % 70, x % 7, x % 9, x % 11, x % 13,
    1 + x % 60, 'DOUBLE_VALUE', CASE WHEN x % 4 = 0 THEN 'CRF_CS_VAR' END FROM c;
WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 60)
INSERT INTO Unit SELECT x, 'Unit ' || x, CASE WHEN x % 3 = 0 THEN 'mass' ELSE 'other' END FROM c;

-- The other tables the program reads, so that the file opens as the program's database:
-- a category dimension of 50 categories, each a node of the navigation tree, and a
-- conversion from each unit to the first.
CREATE TABLE UNIT_CONVERSION (UNIT_ID_FROM_UNIT INTEGER, UNIT_ID INTEGER, MULTIPLIER DOUBLE);
CREATE TABLE Dimension (ID INTEGER, Name VARCHAR(50));
CREATE TABLE DimensionInstance (ID INTEGER, Dimension_ID INTEGER, name VARCHAR(150),
    DIM_INST_UID VARCHAR(38), DIM_INST_ID INTEGER, GWP DOUBLE);
CREATE TABLE NavigationTree (TreenodeID INTEGER, parentID INTEGER, "Order" INTEGER,
    DIMENSIONINSTANCEUID VARCHAR(38), prefix VARCHAR(20), TYPE INTEGER);
INSERT INTO UNIT_CONVERSION SELECT ID, 1, 1000.0 FROM Unit WHERE ID > 1;
INSERT INTO Dimension VALUES (688, 'Category');
WITH RECURSIVE c(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM c WHERE x < 49)
INSERT INTO DimensionInstance SELECT 38353 + x, 688, 'Category ' || x,
    printf('{00000000-0000-0000-0000-%012d}', 38353 + x), 38353 + x, NULL FROM c;
INSERT INTO NavigationTree SELECT ID - 38352, NULL, ID - 38352, DIM_INST_UID, NULL, 0
    FROM DimensionInstance;
